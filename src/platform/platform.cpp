/*
 * Holds a pointer to the installed services without owning them, so they must outlive every use;
 * asking before installation aborts the program.
 */
#include "platform/platform.h"

#include <cstdio>
#include <cstdlib>

namespace tavelin::platform {

namespace {
services* installed = nullptr;
}

services& platform() {
    if (installed == nullptr) {
        std::fputs("TAVELIN: no platform services installed\n", stderr);
        std::abort();
    }
    return *installed;
}

void install_platform(services& implementation) {
    installed = &implementation;
}

}  // namespace tavelin::platform
