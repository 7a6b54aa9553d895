#pragma once

#include <QDoubleSpinBox>

// A number box in the form ",0.###": thousands grouped, up to three decimals, trailing zeros
// dropped ("64,6", "1.250").
namespace dazevud {

class OndalikKutu : public QDoubleSpinBox
{
    Q_OBJECT
public:
    explicit OndalikKutu(QWidget *parent = nullptr);

    QString textFromValue(double value) const override;
};

} // namespace dazevud
