// tpaletteopendialog: the template dialog, an open dialog with the party counters.
#pragma once

#include "vcl/filedialog.h"

class tpaletteopendialog : public vcl::TOpenDialog {
public:
    explicit tpaletteopendialog(QWidget* owner = nullptr);

    // The counters of the dialog's last run; 0 before the first run.
    int SellerCount = 0;
    int BuyerCount = 0;
    int UsufructCount = 0;
};
