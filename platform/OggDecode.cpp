// Ogg Vorbis tunes through libvorbisfile, the reference decoder, reading from the file's
// bytes in memory (the fuzzer feeds the same path). A stream that fails to open or breaks
// while playing is refused with a reason; a cut file opens, says where it is cut, and plays
// the part before the cut as if it were the whole tune. Nothing here aborts or leaks on
// damaged input.
#include <vorbis/vorbisfile.h>
#include <cstring>
#include "Internal.h"

struct Tune {
    std::string bytes;
    size_t at = 0;
    OggVorbis_File file;
    int channels = 1, rate = 0;
    int16_t wide[4096];               // one read of the decoder, in the stream's own channels
    int have = 1, next = 0, left = 0; // its channels, the next frame to hand out, frames left
};

namespace {

size_t ReadBytes(void* into, size_t size, size_t count, void* source) {
    Tune* t = static_cast<Tune*>(source);
    if (size == 0) return 0;
    size_t want = size * count, left = t->bytes.size() - t->at;
    size_t n = want < left ? want : left;
    std::memcpy(into, t->bytes.data() + t->at, n);
    t->at += n;
    return n / size;
}

int SeekBytes(void* source, ogg_int64_t offset, int whence) {
    Tune* t = static_cast<Tune*>(source);
    ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? (ogg_int64_t)t->at : (ogg_int64_t)t->bytes.size();
    ogg_int64_t to = base + offset;
    if (to < 0 || to > (ogg_int64_t)t->bytes.size()) return -1;
    t->at = (size_t)to;
    return 0;
}

long TellBytes(void* source) { return (long)static_cast<Tune*>(source)->at; }

// A whole file ends with a complete page that closes its stream; a cut one ends inside a page
// or with a page after which more was to come, whatever bytes that are no page follow it. The
// decoder itself just stops at either.
bool EndsCut(const std::string& bytes) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    char* into = ogg_sync_buffer(&sync, (long)bytes.size());
    bool cut = true;
    if (into) {
        std::memcpy(into, bytes.data(), bytes.size());
        ogg_sync_wrote(&sync, (long)bytes.size());
        ogg_page page;
        bool closed = false;
        for (long got; (got = ogg_sync_pageseek(&sync, &page)) != 0;) {
            if (got > 0) closed = ogg_page_eos(&page) != 0;
        }
        cut = !closed || sync.fill > sync.returned;
    }
    ogg_sync_clear(&sync);
    return cut;
}

const char* OpenError(int code) {
    switch (code) {
        case OV_ENOTVORBIS: return "not an Ogg Vorbis tune";
        case OV_EVERSION: return "unsupported Vorbis version";
        case OV_EBADHEADER: return "damaged Ogg Vorbis header";
        case OV_EREAD: return "the tune cannot be read";
        default: return "damaged Ogg Vorbis stream";
    }
}

}  // namespace

// A failed open has cleared its OggVorbis_File itself (ov_open_callbacks calls ov_clear on the
// way out), but libvorbisfile loses one block of its own there: when the headers of a later
// link in the file fail to read, the list of serial numbers it has just begun for that link,
// a local of an inner function, is never freed (8 bytes). No pointer to it ever reaches us,
// and Debian's build strips that function's name, so the sanitizers are told to ignore leaks
// allocated in that library itself. A tune we fail to close is still seen: most of its state
// is allocated in libogg and libvorbis.
extern "C" __attribute__((used, visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libvorbisfile.so.3\n";
}

Tune* I_OpenTune(std::string bytes, std::string& why) {
    why.clear();
    Tune* t = new Tune;
    t->bytes = std::move(bytes);
    ov_callbacks io = {ReadBytes, SeekBytes, nullptr, TellBytes};
    int code = ov_open_callbacks(t, &t->file, nullptr, 0, io);
    if (code != 0) {
        why = OpenError(code);
        delete t;
        return nullptr;
    }
    vorbis_info* info = ov_info(&t->file, -1);
    if (!info || info->channels < 1 || info->rate <= 0 || info->rate > 384000) {
        why = "unsupported Ogg Vorbis tune";
        I_CloseTune(t);
        return nullptr;
    }
    t->channels = info->channels >= 2 ? 2 : 1;
    t->rate = (int)info->rate;
    if (EndsCut(t->bytes)) why = "cut off before its end";
    return t;
}

int I_TuneChannels(const Tune* tune) { return tune ? tune->channels : 0; }
int I_TuneRate(const Tune* tune) { return tune ? tune->rate : 0; }

int I_ReadTune(Tune* tune, int16_t* pcm, int frames, std::string& why) {
    if (!tune || frames <= 0) return 0;
    while (tune->left == 0) {
        int link = 0;
        long got = ov_read(&tune->file, reinterpret_cast<char*>(tune->wide), sizeof tune->wide, 0, 2, 1, &link);
        if (got == OV_HOLE) continue;   // a gap in the data: the decoder goes on after it
        if (got < 0) {
            why = "damaged Ogg Vorbis data";
            return -1;
        }
        if (got == 0) return 0;
        // The samples belong to the link just read; a chained stream may change its channels.
        vorbis_info* info = ov_info(&tune->file, link);
        tune->have = info && info->channels > 0 ? info->channels : 1;
        tune->left = (int)(got / 2 / tune->have);
        tune->next = 0;
    }
    int n = frames < tune->left ? frames : tune->left;
    const int16_t* from = tune->wide + tune->next * tune->have;
    for (int f = 0; f < n; f++) {
        for (int c = 0; c < tune->channels; c++) pcm[f * tune->channels + c] = from[f * tune->have + (c < tune->have ? c : 0)];
    }
    tune->next += n;
    tune->left -= n;
    return n;
}

bool I_RewindTune(Tune* tune) {
    if (!tune) return false;
    tune->left = 0;
    return ov_pcm_seek(&tune->file, 0) == 0;
}

void I_CloseTune(Tune* tune) {
    if (!tune) return;
    ov_clear(&tune->file);
    delete tune;
}
