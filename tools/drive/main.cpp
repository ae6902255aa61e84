/*
 * Runs a script file, after any extra lines, and turns the outcome into the exit code: 0 when no
 * errors were counted, 1 when some were or an exception escaped.
 */
#include "app/Console.h"
#include "drive/Script.h"

#include <iostream>

int main(int count, char** arguments) {
    if (count < 2) {
        std::cerr << "usage: drive SCRIPT [PICTURE_FOLDER [LINE...]]\n"
                     "Any further arguments are played as lines before the script.\n";
        return 2;
    }
    const qv::Owner printing;
    qv::Console::inst().listen(qv::Console::LOGGED, printing, [](const qv::LogLine& line) {
        if (line.level == qv::LogLevel::Error) {
            std::cerr << "error: " << line.text << '\n';
        }
    });
    try {
        qv::Script script(count > 2 ? arguments[2] : "build/drive");
        // These run on the same Script, so what they set up is still there when the file starts.
        for (int i = 3; i < count; ++i) {
            script.runLine(arguments[i]);
        }
        script.runFile(arguments[1]);
        return script.errorCount() == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
