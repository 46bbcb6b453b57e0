#pragma once
// The Resources dialog: the HTML just written or copied, the files the page needs (all selected
// at first), Select All, and Copy Locally, which copies the selected files into a folder the
// user picks while the Copy dialog shows the progress.

#include <QDialog>

#include <string>

class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace tickora {

class HelpSystem;
class Platform;
class Document;

class ResourcesDialog : public QDialog
{
    Q_OBJECT
public:
    ResourcesDialog(Document &doc, Platform &platform, HelpSystem *help, const std::string &html,
                    QWidget *parent = nullptr);

    void SelectAll();
    void CopyLocally();
    QListWidget *List() const { return list; }

private:
    Document &doc;
    Platform &platform;
    QPlainTextEdit *text;
    QListWidget *list;
    bool copying = false;
};

} // namespace tickora
