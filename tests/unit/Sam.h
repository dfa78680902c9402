// SAM, the player of the online tests: the name as name entry leaves it and the identity of
// the worked score request.
#pragma once
#include "Velk.h"

inline void NameThePlayerSam() {
    for (int& c : VELK_Username) c = 0;
    VELK_Username[0] = 'S' - 32;
    VELK_Username[1] = 'A' - 32;
    VELK_Username[2] = 'M' - 32;
}

// SAM with user ID 20240101093015123 and a total of 8.
inline void SamOfTheWorkedRequest() {
    NameThePlayerSam();
    VELK_UserIDA = 20240101;
    VELK_UserIDB = 93015123;
    VELK_Score[0] = 8;
}
