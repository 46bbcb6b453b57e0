#pragma once
// The view the Properties window shows when the selected node has no properties.

#include <QWidget>

namespace tickora {

class BlankPage : public QWidget
{
    Q_OBJECT
public:
    explicit BlankPage(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace tickora
