#pragma once
// The "Input Details" dialog of the Output page: the name of the input file the applet reads its
// parameters from and how often it reads it again, and a button that writes the file now.
// The caller sets the two values before exec() and reads them back after OK. Its controls are
// a page-engine form, so they fill, check and explain themselves as a page's do.

#include "workspace/pagecontext.h"

#include <QDialog>

#include <cstdint>
#include <string>

namespace tickora {

class PageEngine;

class InputDetailsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit InputDetailsDialog(const PageContext &context, QWidget *parent = nullptr);

    int exec() override;
    void accept() override;

    std::string inputFile;
    std::int32_t reloadInterval = 0;

private:
    // Controls -> values; a refused interval shows its message and keeps the focus there.
    bool TakeValues();
    void OnGenerate();

    PageContext ctx;
    PageEngine *form;
};

} // namespace tickora
