/* Preloaded into the real executable by measure.sh: notes when the first frame with content
   was drawn, that is the first frame (from one glViewport to the next) that draws more than
   the clear's one quad, and prints its time since START_NS (nanoseconds, CLOCK_REALTIME). */
#define _GNU_SOURCE
#include <GL/gl.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static long long frameVertices = 0;
static int reported = 0;

static double MillisSinceStart(void) {
    const char* start = getenv("START_NS");
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    long long ns = (long long)now.tv_sec * 1000000000LL + now.tv_nsec;
    return start ? (double)(ns - atoll(start)) / 1e6 : -1;
}

void glViewport(GLint x, GLint y, GLsizei w, GLsizei h) {
    static void (*real)(GLint, GLint, GLsizei, GLsizei);
    if (!real) real = (void (*)(GLint, GLint, GLsizei, GLsizei))dlsym(RTLD_NEXT, "glViewport");
    if (!reported && frameVertices > 6) {
        reported = 1;
        fprintf(stderr, "first frame with content: %.0f ms\n", MillisSinceStart());
    }
    frameVertices = 0;
    real(x, y, w, h);
}

void glDrawArrays(GLenum mode, GLint first, GLsizei count) {
    static void (*real)(GLenum, GLint, GLsizei);
    if (!real) real = (void (*)(GLenum, GLint, GLsizei))dlsym(RTLD_NEXT, "glDrawArrays");
    frameVertices += count;
    real(mode, first, count);
}

void glDrawRangeElements(GLenum mode, GLuint lo, GLuint hi, GLsizei count, GLenum type, const void* indices) {
    static void (*real)(GLenum, GLuint, GLuint, GLsizei, GLenum, const void*);
    if (!real) real = (void (*)(GLenum, GLuint, GLuint, GLsizei, GLenum, const void*))dlsym(RTLD_NEXT, "glDrawRangeElements");
    frameVertices += count;
    real(mode, lo, hi, count, type, indices);
}
