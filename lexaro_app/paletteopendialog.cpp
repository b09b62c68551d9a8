// tpaletteopendialog: the counters start at 0; the dialog runs as the platform's open dialog.
#include "paletteopendialog.h"

tpaletteopendialog::tpaletteopendialog(QWidget* owner) : vcl::TOpenDialog(owner) {}
