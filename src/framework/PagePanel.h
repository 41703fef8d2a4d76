#pragma once

#include <QStackedWidget>

class QObject;

// The framework's page panel: pages of controls, one shown at a time. Its
// Value is the page shown and is kept as set, also when it names no page
// (such as -1): then no page shows.
class PagePanel : public QStackedWidget {
    Q_OBJECT
public:
    explicit PagePanel(QWidget* parent = nullptr);

    int PanelCount() const { return count(); }
    // Adds or removes pages at the end until there are count.
    void SetPanelCount(int count);

    int Value() const { return mValue; }
    void SetValue(int value);

private:
    int mValue = 0;
};

// A layout table's maker of a page panel with its pages.
template <int Pages> QObject* MakePagePanel(QWidget* parent) {
    auto* panel = new PagePanel(parent);
    panel->SetPanelCount(Pages);
    return panel;
}
