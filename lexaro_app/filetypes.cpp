// File-type registration and the "officefix" setting.
#include "filetypes.h"

#include "commandline.h"

#include "registry/treginifile.h"
#include "registry/tregistry.h"

namespace {

// Section and key shared by ReadOfficeFix and WriteOfficeFix.
const QString kSection = QStringLiteral("setting");
const QString kOfficeFix = QStringLiteral("officefix");

} // namespace

// For "/opt/x y/lexaro" this gives `"/opt/x y/lexaro" "%1"`; the %1 is written literally and
// stands for the file's path.
QString OpenCommandText(const QString& programPath)
{
    // Both paths are quoted: a program folder with a blank must not name another program.
    return QLatin1Char('"') + programPath + QLatin1String("\" \"%1\"");
}

void RegisterFileTypes()
{
    const QString command = OpenCommandText(ParamStr(0));
    // Each extension key names a class, the class key holds the display name, and its
    // shell\open\command subkey holds the command.
    const std::pair<QString, QString> rows[] = {
        {QStringLiteral(".sab"), QStringLiteral("sab_auto_file")},
        {QStringLiteral("sab_auto_file"), QStringLiteral("Lexaro sablon")},
        {QStringLiteral("sab_auto_file\\shell\\open\\command"), command},
        {QStringLiteral(".mza"), QStringLiteral("mza_auto_file")},
        {QStringLiteral("mza_auto_file"), QStringLiteral("Lexaro mező adat")},
        {QStringLiteral("mza_auto_file\\shell\\open\\command"), command},
    };
    registry::TRegistry reg;
    reg.RootKey = registry::HKEY_CLASSES_ROOT;
    for (const auto& [key, value] : rows) {
        // Opened with creation allowed, so missing keys are made.
        reg.OpenKey(key, true);
        // An empty value name writes the key's default value.
        reg.WriteString(QString(), value);
        reg.CloseKey();
    }
}

bool ReadOfficeFix(const QString& root)
{
    const registry::TRegIniFile ini(root);
    // True is the fallback when nothing is stored.
    return ini.ReadBool(kSection, kOfficeFix, true);
}

void WriteOfficeFix(const QString& root, bool on)
{
    registry::TRegIniFile ini(root);
    ini.WriteBool(kSection, kOfficeFix, on);
}
