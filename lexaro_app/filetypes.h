// The program's file types and its one setting in the registry.
#pragma once

#include <QString>

// The open command of both file types: the program's path and the file's, each in double quotes.
QString OpenCommandText(const QString& programPath);

// Writes ".sab" and ".mza" with their classes and open commands under HKEY_CLASSES_ROOT, in order; the
// first failure raises registry::RegistryError and leaves what was written before.
void RegisterFileTypes();

// The "officefix" setting of section "setting" under HKEY_CURRENT_USER\<root>: on unless stored as 0.
bool ReadOfficeFix(const QString& root);
void WriteOfficeFix(const QString& root, bool on);
