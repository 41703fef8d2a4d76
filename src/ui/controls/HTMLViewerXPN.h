#pragma once

#include "framework/FolderItem.h"

#include <QList>
#include <QTextBrowser>

// The HTML view that shows HTML held in memory: each page is written to a
// temporary file of its own and loaded from there; the view deletes every
// file it made when it is destroyed. The view runs no scripts and loads
// nothing from the network.
class HTMLViewerXPN : public QTextBrowser {
    Q_OBJECT
public:
    explicit HTMLViewerXPN(QWidget* parent = nullptr) : QTextBrowser(parent) {}
    ~HTMLViewerXPN() override;

    // Shows the HTML, or tells the user why it could not.
    void LoadTemporaryPageXPN(const QString& html);

private:
    QList<FolderItem> mLoadTempPages;
};
