// A program that only says it was started: it writes started.txt beside itself.
#include <filesystem>
#include <fstream>

int main(int, char** argv) {
    std::ofstream(std::filesystem::path(argv[0]).parent_path() / "started.txt") << "started\n";
    return 0;
}
