#pragma once

// A page that a window shows in place of another (a row of a sidebar, a
// toolbar button): each time it is selected it loads afresh what it shows.
// Every page of either window is one: a settings page, or a pane that loads
// itself.
class SelectablePage {
public:
    virtual ~SelectablePage() = default;
    virtual void LoadPage() = 0;
};
