// The settings store at a program's start: a start reads some 40 values from the store, which may have
// grown large (field data, lists of recent files). Time should grow in step with the store's size, and a
// start should read and parse the file once. By default stores of 1 and 10 MB (1,000 and 10,000 values
// of about 1 KB) run; 100 MB too with LEXARO_BENCH_BIG_REGISTRY=1:
//   LEXARO_BENCH_BIG_REGISTRY=1 build/bench/bench_registry
#include "registry/fileregistrystore.h"
#include "registry/regfile.h"
#include "registry/registryaccess.h"
#include "registry/registrystore.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>

using namespace registry;

namespace {

// The reads of one start of the main program (placement, officefix, the speed bar, the folders, ...).
constexpr int ReadsAtStart = 43;
const QString SettingsKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\Lexaro");
const QString ValuesKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\Lexaro\\Mezoadatok");

// A store of `megabytes` MB: the program's settings and 1,000 values of about 1 KB a MB in one key.
QByteArray store(int megabytes)
{
    RegistryTree tree;
    for (int i = 0; i < ReadsAtStart; ++i)
        tree.setValue(SettingsKey, QStringLiteral("Beallitas%1").arg(i), RegValue::string(QString::number(i)));
    const QString text = QStringLiteral("Kiss Péter, 1111 Budapest, Fő utca 1. – adásvételi szerződés eladója; ").repeated(14);
    for (int i = 0; i < megabytes * 1000; ++i)
        tree.setValue(ValuesKey, QStringLiteral("Ertek%1").arg(i), RegValue::string(text.left(990) + QString::number(i)));
    return writeRegistryFile(tree);
}

// A store whose one binary value of `kilobytes` KB is continued over lines of 25 bytes, as regedit
// writes long values.
QByteArray continuedStore(int kilobytes)
{
    QByteArray out = "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Lexaro]\r\n\"Adat\"=hex:";
    for (int i = 0; i < kilobytes * 1024; ++i) {
        out += "ab";
        out += (i + 1 == kilobytes * 1024) ? "\r\n" : (i % 25 == 24 ? ",\\\r\n  " : ",");
    }
    return out;
}

// The file of each size, written once into a folder of the run.
QString storeFile(const QString& name, const std::function<QByteArray()>& make)
{
    static QTemporaryDir dir;
    static std::map<QString, QString> made;
    auto& path = made[name];
    if (path.isEmpty()) {
        path = dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(make()) < 0)
            return QString();
    }
    return path;
}

void sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(1)->Arg(10);
    if (qEnvironmentVariableIntValue("LEXARO_BENCH_BIG_REGISTRY") == 1)
        b->Arg(100);
}

// One start: a fresh store on the file, and the start's reads of values through the registry calls.
void BM_StartReadsTheStore(benchmark::State& state)
{
    const int megabytes = static_cast<int>(state.range(0));
    const QString path = storeFile(QStringLiteral("store%1.reg").arg(megabytes), [&] { return store(megabytes); });
    for (auto _ : state) {
        const auto previous = setRegistryStore(std::make_shared<FileRegistryStore>(path));
        for (int i = 0; i < ReadsAtStart; ++i)
            benchmark::DoNotOptimize(access::value(SettingsKey, QStringLiteral("Beallitas%1").arg(i)));
        setRegistryStore(previous);
    }
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
}
BENCHMARK(BM_StartReadsTheStore)->Apply(sizes)->Unit(benchmark::kMillisecond);

// Parses `bytes` once each round.
void parseEachRound(benchmark::State& state, const QByteArray& bytes)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(parseRegistryFile(bytes, QStringLiteral("registry.reg")));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// The parse alone of the same stores.
void BM_ParseStore(benchmark::State& state)
{
    parseEachRound(state, store(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_ParseStore)->Apply(sizes)->Unit(benchmark::kMillisecond);

// A value continued over many lines: 100 KB to 3 MB of bytes.
void BM_ParseContinuedValue(benchmark::State& state)
{
    parseEachRound(state, continuedStore(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_ParseContinuedValue)->Arg(100)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);

} // namespace
