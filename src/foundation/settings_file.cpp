#include "foundation/settings_file.h"

namespace tavelin {

void read_settings() {}

void write_settings() {}

}  // namespace tavelin
