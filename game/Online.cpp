// The online score board: the submission of the grade total (payload, scrambling, safe
// markers, one request at a time) and the reply that fills the top five of the world page.
// The server's host comes from DRIFTMOOR_SCORE_SERVER ("host" or "host:port"); without it
// nothing is sent and the game plays wholly offline.
#include <cstdlib>
#include "MyGame.h"

namespace {

// Characters a query must not carry as they are, each sent as a five-character marker.
struct SafeMarker {
    const char* what;
    const char* marker;
};
constexpr SafeMarker SAFE_MARKERS[19] = {
    {"&", "*!A!*"}, {"\\", "*!B!*"}, {"'", "*!C!*"}, {"`", "*!D!*"}, {"\"", "*!E!*"},
    {"/", "*!F!*"}, {">", "*!G!*"},  {"#", "*!H!*"}, {"^", "*!I!*"}, {"{", "*!J!*"},
    {"}", "*!K!*"}, {"<", "*!L!*"},  {"|", "*!M!*"}, {"%", "*!P!*"}, {"?", "*!Q!*"},
    {"+", "*!R!*"}, {"$", "*!S!*"},  {",", "*!T!*"}, {" ", "*!U!*"},
};

constexpr int NAME_LENGTH = 13;   // a board name is kept to the length of a player's name
constexpr int MAX_BOARDS = 10000 / 20;

String FourDigits(int n) { return Right(String("0000") + String(n), 4); }

// The score server from the environment, or empty when it is unset or is not a plain
// host with an optional port (no path, user or query can be slipped in through it).
String ScoreServer() {
    const char* env = std::getenv("DRIFTMOOR_SCORE_SERVER");
    if (!env) return String();
    int n = 0;
    for (; env[n]; n++) {
        const char c = env[n];
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '.' || c == '-' || c == ':' || c == '[' || c == ']';
        if (!ok || n >= 255) return String();
    }
    return String(env);
}

// Field `want` of a reply split at every "{", found by walking the text from field `at`,
// which begins at index `from`; updates both so the next search goes on from there.
// At most `limit` characters of the field are kept. Returns false when the reply has fewer
// fields; never looks past the text's end.
bool FieldAt(const String& text, int want, int limit, int& at, int& from, String& field) {
    const int len = text.Length();
    while (at < want) {
        int i = from;
        while (i < len && text[i] != '{') i++;
        if (i >= len) return false;
        from = i + 1;
        at++;
    }
    int end = from;
    while (end < len && text[end] != '{') end++;
    field = text.Slice(from, end - from > limit ? from + limit : end);
    return true;
}

}  // namespace

int MyGame::SendScores(int special) {
    if (VELK_AllowName == 0) return 0;
    if (VELK_CanSend != 1 || MyName() == String("Enter Name   ")) return 0;
    const String host = ScoreServer();
    if (host.Length() == 0) return 0;   // offline: nothing to wait for, the gate stays open
    VELK_CanSend = 0;
    StringStack payload;
    payload.Push(MyUserID());
    payload.Push("{");
    payload.Push(MyName());
    payload.Push("{");
    payload.Push(FourDigits(VELK_GameNum));
    payload.Push("{");
    payload.Push(FourDigits(VELK_GameVersion));
    payload.Push("{");
    payload.Push(FourDigits(special));
    payload.Push("{");
    if (special == 0) {
        payload.Push(String(VELK_Score[0]));
        payload.Push("{");
        payload.Push(String(VELK_Score[0]));
        payload.Push("{");
    }
    payload.Push("VELK{");
    const String sendb = Scramble(payload.Join(""));
    const String send = String("http://") + host + "/Scores.php?Game=" + FourDigits(VELK_GameNum) + "&Score=";
    GetURL(send, sendb, 1);
    return 0;
}

int MyGame::GetURL(const String& URL, const String& Send, int OrmSafe) {
    String query = Send;
    if (OrmSafe == 1) {
        for (const SafeMarker& m : SAFE_MARKERS) query = query.Replace(m.what, m.marker);
    }
    // A request still out keeps running to its completion: the new one takes a free slot.
    // Only with every slot out is the oldest dropped, as the new one carries the newer total
    // and the others still reopen the gate.
    int slot = 0;
    for (int i = 1; i < REQUESTS; i++) {
        if (startOrder[i] < startOrder[slot]) slot = i;
    }
    startOrder[slot] = ++requestsSent;
    get_req = &requests[slot];
    get_req->New("GET", URL + query, this);
    get_req->Send();
    return 0;
}

int MyGame::OnHttpRequestComplete(HttpRequest* req) {
    for (int i = 0; i < REQUESTS; i++) {
        if (req == &requests[i]) startOrder[i] = 0;
    }
    VELK_CanSend = 1;
    const String out = req->ResponseText();
    if (Left(out, 12) == String("OnlineScores")) ManageOnline(out);
    return 0;
}

int MyGame::ManageOnline(const String& ftxt) {
    VELK_CanSend = 1;
    VELK_OnlineBoard = 1;
    int at = 0, from = 0;
    String field;
    FieldAt(ftxt, 0, 13, at, from, field);
    if (field != String("OnlineScores")) {
        VELK_OnlineBoard = 0;
        return 0;
    }
    // Only the fields read are looked for, so a long reply costs no more than a short one.
    // An entry the reply is too short to hold reads as empty: no name, score 0 (not shown).
    const int boards = VELK_Levels < MAX_BOARDS ? VELK_Levels : MAX_BOARDS;
    for (int b = 0; b < boards; b++) {
        for (int n = 0; n < 5; n++) {
            const int i = b * 22 + n * 4 + 1;
            const int u = b * 20 + n;
            String name, score;
            if (FieldAt(ftxt, i + 1, NAME_LENGTH, at, from, name)) FieldAt(ftxt, i + 2, ftxt.Length(), at, from, score);
            VELK_OnScore[u] = score.ToInt();
            VELK_OnName[u] = name;
        }
    }
    return 0;
}
