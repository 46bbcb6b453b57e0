#pragma once
// FolderDialog: picks a folder for Copy Locally, and also takes the name of one that does not
// exist yet, so that the caller can offer to create it. Qt's own folder chooser refuses such a
// name ("Directory not found") and greys its Choose button for it.

#include <QFileDialog>

namespace tickora {

class FolderDialog : public QFileDialog
{
    Q_OBJECT
public:
    FolderDialog(QWidget *parent, const QString &title, const QString &start);

    // The chosen folder as typed or picked, absolute, without a trailing separator.
    QString Chosen() const;

    void accept() override;

private:
    // The absolute path of the name typed in the name box when no such file or folder exists.
    QString NewFolderTyped() const;
    void EnableChooseForNewName();
};

} // namespace tickora
