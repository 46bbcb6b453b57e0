#pragma once
// File > Import Headlines from Feed as one step: the pages give up their values, the dialog
// asks, and what it took goes into the project as one change that marks it modified (so the
// save question covers it), with the first new headline selected.

class QWidget;

namespace tickora {

class Application;
class Document;
class Platform;

// False when nothing was imported (a page refused its values, or the dialog was cancelled).
bool ImportHeadlinesFromFeed(Application &app, Document &doc, Platform &platform, QWidget *parent);

} // namespace tickora
