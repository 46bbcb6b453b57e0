#pragma once
// The "&Dynamic" menu (menu 10102): inserts a dynamic-text token into a text box, replacing its
// selection as one undoable edit. Used by the headline page and the output action page.

class QMenu;
class QPlainTextEdit;
class QLineEdit;
class QWidget;

namespace tickora {

// A menu whose actions carry their command ids (objectName and data) and insert into `target`.
QMenu *CreateDynamicMenu(QWidget *parent, QPlainTextEdit *target);
QMenu *CreateDynamicMenu(QWidget *parent, QLineEdit *target);
// Replaces the selection of `target` by the token of `command` (at the caret when nothing is
// selected); the edit can be undone.
void InsertDynamicToken(QPlainTextEdit *target, int command);
void InsertDynamicToken(QLineEdit *target, int command);

} // namespace tickora
