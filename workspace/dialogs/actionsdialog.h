#pragma once
// The Actions dialog: New on an event or an action asks here which kind of action to add. It
// lists the registered action kinds in registration order, each with its image; OK or a
// double-click on a row chooses that kind.

#include <QDialog>

#include <vector>

class QTreeWidget;

namespace tickora {

struct ActionKind;

class ActionsDialog : public QDialog
{
    Q_OBJECT
public:
    ActionsDialog(const std::vector<ActionKind> &kinds, QWidget *parent = nullptr);

    // The chosen row's kind code; 0 when no row is selected.
    int SelectedKind() const;
    QTreeWidget *List() const { return list; }

private:
    QTreeWidget *list = nullptr;
};

} // namespace tickora
