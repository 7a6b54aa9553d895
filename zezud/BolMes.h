#pragma once

#include "MesajFormu.h"

namespace Ui {
class TBolMes;
}

namespace zezud {

// "Bölüm Mesajları": the messages of the department chosen in the picker.
class TBolMes : public BirimMesajFormu
{
    Q_OBJECT
public:
    TBolMes(shell::TSesControl *ses, shell::TPrgSecurity *sec, QWidget *parent = nullptr);
    ~TBolMes() override;

private:
    const std::unique_ptr<Ui::TBolMes> ui;
};

} // namespace zezud
