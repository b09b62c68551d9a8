// The template folder "sablonok" beside the program, with a scoped override for tests.
#pragma once

#include <QString>

#include <optional>

// The program's folder followed by "sablonok" (no separator after it); a live ScopedTemplateFolder wins.
QString TemplateFolder();

// For its scope, TemplateFolder() gives `path`, so a test decides whether the folder exists.
class ScopedTemplateFolder {
public:
    explicit ScopedTemplateFolder(const QString& path);
    ~ScopedTemplateFolder();
    ScopedTemplateFolder(const ScopedTemplateFolder&) = delete;
    ScopedTemplateFolder& operator=(const ScopedTemplateFolder&) = delete;

private:
    std::optional<QString> m_previous;
};
