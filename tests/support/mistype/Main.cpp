// usage: torvek-mistype FILE CLASS MEMBER
// Declares the member of the class in the save FILE as a primitive of another type, in place.
#include <exception>
#include <iostream>

#include "platform/Files.h"
#include "tests/support/Mistype.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: torvek-mistype FILE CLASS MEMBER\n";
        return 2;
    }
    try {
        torvek::Files::WriteAtomically(argv[1], torvek::test::Mistype(torvek::Files::Read(argv[1]), argv[2], argv[3]));
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
