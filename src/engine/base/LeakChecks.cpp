#include "engine/base/LeakChecks.h"

#include <dlfcn.h>
#include <link.h>

namespace tavomi {

void KeepLoadedLibrariesForLeakChecks() {
#if defined(__SANITIZE_ADDRESS__)
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        // Opening a loaded library again with this flag pins it; the handle is never closed on purpose.
        if (info->dlpi_name && *info->dlpi_name)
          dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
#endif
}

}  // namespace tavomi
