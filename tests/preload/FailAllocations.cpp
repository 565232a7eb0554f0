// Preloaded into a program under test: every allocation from the Nth on
// fails as when memory is gone, N (counted from 1, from the process's start)
// given by KORVAT_FAIL_FROM; without it nothing fails. The allocations that
// succeed are the C library's own.
#include <cerrno>
#include <cstdlib>

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
}

namespace {

long failFrom = -1;  // -1 until the environment is read, 0 for never
long allocations = 0;

bool failing()
{
    if (failFrom < 0) {
        const char* from = std::getenv("KORVAT_FAIL_FROM");
        failFrom = from ? std::atol(from) : 0;
    }
    ++allocations;
    if (failFrom == 0 || allocations < failFrom)
        return false;
    errno = ENOMEM;
    return true;
}

}  // namespace

extern "C" {

void* malloc(size_t size) noexcept { return failing() ? nullptr : __libc_malloc(size); }

void* calloc(size_t count, size_t size) noexcept
{
    return failing() ? nullptr : __libc_calloc(count, size);
}

void* realloc(void* p, size_t size) noexcept
{
    return failing() ? nullptr : __libc_realloc(p, size);
}

void* memalign(size_t alignment, size_t size) noexcept
{
    return failing() ? nullptr : __libc_memalign(alignment, size);
}

void* aligned_alloc(size_t alignment, size_t size) noexcept
{
    return failing() ? nullptr : __libc_memalign(alignment, size);
}

int posix_memalign(void** p, size_t alignment, size_t size) noexcept
{
    if (failing())
        return ENOMEM;
    *p = __libc_memalign(alignment, size);
    return *p ? 0 : ENOMEM;
}
}
