#pragma once

// Hands control back to the event loop for a moment, so pending events are
// delivered. Objects that may be deleted meanwhile must be held in a QPointer
// by the caller and are deleted with deleteLater(), never directly.
void DoEvents();

// Hands control to the event loop for the given time and returns after it:
// events are delivered meanwhile, and the program sleeps while none come.
// The same care applies as for DoEvents.
void DoEventsFor(int milliseconds);
