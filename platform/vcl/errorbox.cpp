// The framework's standard error box and the message of a caught error.
#include "vcl/errorbox.h"

#include "automation/variant.h"
#include "vcl/application.h"
#include "win/messagebox.h"
#include "win/platformerror.h"

namespace vcl {

QString errorMessage(std::exception_ptr error)
{
    try {
        // Rethrowing lets the catch clauses sort the error by type; they are tried in order, so
        // the first matching type supplies the message.
        std::rethrow_exception(error);
    } catch (const automation::AutomationError& e) {
        return e.message();
    } catch (const win::PlatformError& e) {
        return e.message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Ismeretlen hiba történt");
    }
}

void ShowErrorBox(const QString& message)
{
    QString text = message;
    // Only the last character is checked: "Hiba" becomes "Hiba.", and an empty message becomes
    // ".".
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    win::MessageBoxA(nullptr, text, Application.Title, win::MB_OK | win::MB_ICONSTOP);
}

} // namespace vcl
