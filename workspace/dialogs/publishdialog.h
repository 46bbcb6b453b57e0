#pragma once
// The Publish dialog: one button puts the project's HTML segment on the clipboard, the other
// writes a complete HTML page; either then shows the Resources dialog. It stays open until Done.

#include <QDialog>

namespace tickora {

class HelpSystem;
class Application;
class Document;

class PublishDialog : public QDialog
{
    Q_OBJECT
public:
    PublishDialog(Application &app, Document &doc, HelpSystem &help, QWidget *parent = nullptr);

    void CopySegment();
    void CreateDocument();

private:
    Application &app;
    Document &doc;
};

} // namespace tickora
