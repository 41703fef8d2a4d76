#pragma once

// The program's entry steps. They run once at launch, in this order, before the
// event loop starts.
namespace Entry {

// Declares the program's file type.
void InitFileTypes();
// Makes the application object with its menu bar and registers it: it
// receives the exceptions that nothing caught and the requests to quit.
void NewAppInstance();
// Binds the application object's menu handlers to their items by name.
void ApplicationAddMenuHandlers();
// The steps above, in order.
void RunAll();

} // namespace Entry
