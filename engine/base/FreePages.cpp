/*
 * Wraps glibc's malloc_trim; with other C libraries the function is empty.
 */
#include "engine/base/FreePages.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

void giveFreePagesBack() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
