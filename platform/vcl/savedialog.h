// The class library's save dialog: a TOpenDialog that asks for a name to write.
#pragma once

#include "vcl/filedialog.h"

namespace vcl {

// With ofOverwritePrompt the user confirms an existing file before Execute returns true.
class TSaveDialog : public TOpenDialog {
public:
    using TOpenDialog::TOpenDialog;

protected:
    FileDialogKind kind() const override { return FileDialogKind::Save; }
};

} // namespace vcl
