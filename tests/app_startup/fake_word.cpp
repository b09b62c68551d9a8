// A stand-in Word process for the start-up tests: "fake_word visible|hidden" lists an "OpusApp" window,
// says "ready" and waits up to a minute.
#include "win/process.h"
#include "win/windowtable.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    const bool visible = argc > 1 && std::strcmp(argv[1], "visible") == 0;
    win::RegisterTopLevelWindow(QStringLiteral("OpusApp"), visible);
    std::printf("ready\n");
    std::fflush(stdout);
    win::Sleep(60000);
    return 0;
}
