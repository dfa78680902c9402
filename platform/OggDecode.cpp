// Ogg Vorbis tunes through libvorbisfile, the reference decoder, reading from the file's
// bytes in memory (the fuzzer feeds the same path). A stream that fails to open or breaks
// while playing is refused with a reason, and so is one cut before any of its sound; a file
// cut later opens, says where it is cut, and plays the part before the cut as if it were the
// whole tune. Nothing here aborts or leaks on damaged input.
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

struct PageWalk {
    bool skipped = false;   // bytes that were no page, or a page whose checksum fails
    bool cut = true;        // ends inside a page, or after a page that does not close its stream
};

// Hands each page of the bytes to `seen`, in order. A whole file ends with a complete page that
// closes its stream; a cut one ends inside a page or with a page after which more was to come,
// whatever bytes that are no page follow it. The decoder itself just stops at either.
template <typename Seen>
PageWalk WalkPages(const std::string& bytes, Seen seen) {
    PageWalk walk;
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    if (char* into = ogg_sync_buffer(&sync, (long)bytes.size())) {
        std::memcpy(into, bytes.data(), bytes.size());
        ogg_sync_wrote(&sync, (long)bytes.size());
        ogg_page page;
        bool closed = false;
        for (long got; (got = ogg_sync_pageseek(&sync, &page)) != 0;) {
            if (got < 0) {
                walk.skipped = true;
                continue;
            }
            closed = ogg_page_eos(&page) != 0;
            seen(page);
        }
        walk.cut = !closed || sync.fill > sync.returned;
    }
    ogg_sync_clear(&sync);
    return walk;
}

bool EndsCut(const std::string& bytes) {
    return WalkPages(bytes, [](ogg_page&) {}).cut;
}

// Whether bytes the decoder calls no Vorbis at all are a Vorbis stream cut inside its three
// header packets: the first page opens a stream with the identification header (its signature
// at least arrived), every page after it is whole and sound up to the cut, and the header
// packets that did arrive are the right ones in order.
bool CutInHeaders(const std::string& bytes) {
    const unsigned char* b = reinterpret_cast<const unsigned char*>(bytes.data());
    if (bytes.size() < 27 || bytes.compare(0, 5, std::string("OggS\0", 5)) != 0 || !(b[5] & 2)) return false;
    const size_t body = 27 + (size_t)b[26];
    if (bytes.size() < body + 7 || bytes.compare(body, 7, "\x01vorbis") != 0) return false;
    ogg_stream_state stream;
    ogg_stream_init(&stream, (int)(b[14] | b[15] << 8 | b[16] << 16 | (uint32_t)b[17] << 24));
    int headers = 0;
    bool right = true;
    PageWalk walk = WalkPages(bytes, [&](ogg_page& page) {
        if (!right || headers == 3 || ogg_stream_pagein(&stream, &page) != 0) return;   // other streams are skipped
        ogg_packet packet;
        for (int got; headers < 3 && (got = ogg_stream_packetout(&stream, &packet)) != 0;) {
            const char kind[] = {(char)(1 + 2 * headers), 'v', 'o', 'r', 'b', 'i', 's'};
            right = got > 0 && packet.bytes >= 7 && std::memcmp(packet.packet, kind, 7) == 0;
            if (!right) return;
            headers++;
        }
    });
    ogg_stream_clear(&stream);
    return right && headers < 3 && !walk.skipped && walk.cut;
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

// Refills the tune's stretch from the decoder: its frames, 0 at the end, -1 with the reason
// when the stream is damaged.
int Decode(Tune* tune, std::string& why) {
    for (;;) {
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
        if (tune->left > 0) return tune->left;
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
        // libvorbisfile calls a stream cut in its headers no Vorbis; ours says what happened.
        why = code == OV_ENOTVORBIS && CutInHeaders(t->bytes) ? "cut off before its sound" : OpenError(code);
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
    if (EndsCut(t->bytes)) {
        // Cut right after its headers or inside its first sound, a tune opens yet has nothing
        // to play. Its first stretch is decoded now to tell, and kept for the first read; one
        // that breaks there has nothing to play either.
        int got = Decode(t, why);
        if (got <= 0) {
            if (got == 0) why = "cut off before any of its sound";
            I_CloseTune(t);
            return nullptr;
        }
        why = "cut off before its end";
    }
    return t;
}

int I_TuneChannels(const Tune* tune) { return tune ? tune->channels : 0; }
int I_TuneRate(const Tune* tune) { return tune ? tune->rate : 0; }

int I_ReadTune(Tune* tune, int16_t* pcm, int frames, std::string& why) {
    if (!tune || frames <= 0) return 0;
    if (tune->left == 0) {
        int got = Decode(tune, why);
        if (got <= 0) return got;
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
