#pragma once
// ThreadSanitizer cannot see the hand-overs inside the Qt libraries, which are not
// built with it: the thread pool's queue, QFuture::waitForFinished, QThread::wait.
// In the thread-checking flavour (LUMENTIS_TSAN, which defines
// LUMENTIS_TSAN_ANNOTATIONS) these calls mark them: MP_TsanRelease where a thread
// hands work or its results over, MP_TsanAcquire where the other thread takes them,
// both on the same address. In every other build they are empty.

#if defined(LUMENTIS_TSAN_ANNOTATIONS)
extern "C" void __tsan_acquire(void* address);
extern "C" void __tsan_release(void* address);
inline void MP_TsanRelease(const void* key) { __tsan_release(const_cast<void*>(key)); }
inline void MP_TsanAcquire(const void* key) { __tsan_acquire(const_cast<void*>(key)); }
#else
inline void MP_TsanRelease(const void*) {}
inline void MP_TsanAcquire(const void*) {}
#endif
