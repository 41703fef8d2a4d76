#pragma once

#include "framework/MenuBar.h"

#include <QString>
#include <initializer_list>

// The program's menu bar: File, Edit, View, Window and Help. It is made once,
// on first use, and never rebuilt. Every item carries a fixed name by which the
// program finds it and binds its handlers; captions and shortcuts are the
// bar's own and do not change, but for the toolbar item's caption and the
// window entries.
class menuMain : public MenuBar {
    Q_OBJECT
public:
    // The one menu bar.
    static menuMain* Instance();

    // Each builds one menu of the bar; the constructor calls them in order.
    void Untitled0(); // File
    void Untitled1(); // Edit
    void Untitled2(); // View
    void Untitled3(); // Window
    void Untitled4(); // Help

private:
    menuMain();

    enum class Kind { Item, Quit, Prefs, AppleMenu };
    struct Row {
        const char* name;
        Kind kind;
        QString caption;
        const char* shortcut;
        bool autoEnable;
        int index = -1; // a member of an item array
    };
    // Appends the menu's top item to the bar and its items to it.
    void AddMenu(const Row& top, std::initializer_list<Row> items);
    // Appends items to the menu of that name.
    void AppendItems(const char* menuName, std::initializer_list<Row> items);
};
