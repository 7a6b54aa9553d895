#pragma once

#include "MesajFormu.h"

namespace Ui {
class Tfakmes;
}

namespace zezud {

// "Fakülte Duyuruları": the announcements of the faculty of the department chosen in the
// picker.
class Tfakmes : public BirimMesajFormu
{
    Q_OBJECT
public:
    Tfakmes(shell::TSesControl *ses, shell::TPrgSecurity *sec, QWidget *parent = nullptr);
    ~Tfakmes() override;

private:
    const std::unique_ptr<Ui::Tfakmes> ui;
};

} // namespace zezud
