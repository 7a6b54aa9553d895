#pragma once

#include "CezaFormu.h"

namespace Ui {
class TForm5;
}

namespace studentdesk {

// "Kayıt Dondurma": the periods during which the student's registration was frozen.
class TForm5 : public CezaFormu
{
    Q_OBJECT
public:
    explicit TForm5(QWidget *parent = nullptr);
    ~TForm5() override;

private:
    const std::unique_ptr<Ui::TForm5> ui;
};

} // namespace studentdesk
