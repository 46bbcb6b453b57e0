#pragma once
// The Publish dialog: one button puts the project's HTML segment on the clipboard, the other
// writes a complete HTML page; either then shows the Resources dialog. It stays open until Done.

#include <QDialog>

namespace tickora {

class HelpSystem;
class ZelApp;
class ZelDoc;

class PublishDialog : public QDialog
{
    Q_OBJECT
public:
    PublishDialog(ZelApp &app, ZelDoc &doc, HelpSystem &help, QWidget *parent = nullptr);

    void CopySegment();
    void CreateDocument();

private:
    ZelApp &app;
    ZelDoc &doc;
};

} // namespace tickora
