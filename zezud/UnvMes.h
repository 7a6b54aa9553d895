#pragma once

#include "MesajFormu.h"

namespace Ui {
class TUnvMes;
}

namespace zezud {

// "Üniversite Mesajları": the university-wide messages.
class TUnvMes : public MesajFormu
{
    Q_OBJECT
public:
    TUnvMes(shell::TSesControl *ses, shell::TPrgSecurity *sec, QWidget *parent = nullptr);
    ~TUnvMes() override;

    // Loaded once per run and kept: reopening shows what was read the first time.
    void FormShow() override;

private:
    const std::unique_ptr<Ui::TUnvMes> ui;
};

} // namespace zezud
