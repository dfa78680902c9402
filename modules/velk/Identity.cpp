// A fresh identity from the clock, and the name and user ID as the fixed-width texts the
// main menu and the score submission use.
#include <cstdint>
#include "Identity.h"
#include "Random.h"
#include "Text.h"

int NewUser() {
    for (int i = 0; i < 16; i++) VELK_Username[i] = 0;
    VELK_Username[0] = 46;   // "Name"
    VELK_Username[1] = 65;
    VELK_Username[2] = 77;
    VELK_Username[3] = 69;
    SeedRnd(CLOCK_SEED);
    std::array<int, 7> d = GetDate();
    // Each of day, hour, minute and second is read back from its last two decimal digits.
    auto two = [](int v) { return Right(String("0") + String(v), 2).ToInt(); };
    VELK_UserIDA = d[0] * 10000 + d[1] * 100 + two(d[2]);
    // Added to, not assigned: a kept part B from the saved state stays under the new one.
    // A stored part B may be any 32-bit value, so the sum wraps rather than overflows.
    auto add = [](int v) { VELK_UserIDB = (int)((uint32_t)VELK_UserIDB + (uint32_t)v); };
    add(two(d[3]) * 10000000);
    add(two(d[4]) * 100000);
    add(two(d[5]) * 1000);
    add(Rand(0, 999));
    return 0;
}

String MyName() {
    char16_t units[13];
    // A code from a stored text may be any 32-bit value: the unit keeps its low 16 bits.
    for (int i = 0; i < 13; i++) units[i] = (char16_t)((uint32_t)VELK_Username[i] + 32u);
    String name(units, 13);
    if (name == String("Name         ")) name = "Enter Name";
    return Left(name + "             ", 13);
}

String MyUserID() {
    String zeros = "00000000000000000";
    return Right(zeros + String(VELK_UserIDA), 8) + Right(zeros + String(VELK_UserIDB), 9);
}

int AllowName(int n) {
    VELK_AllowName = n;
    return 0;
}
