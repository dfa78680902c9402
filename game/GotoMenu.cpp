// The one update between the end of play and the main menu: the music stops, the grades
// are totalled into the score sent online, and progress is saved with the player's own
// volume and the level to resume.
#include "MyGame.h"

int MyGame::GotoMenu() {
    Goto(0, -1);
    StopTune();
    TrackOn = 0;   // the next level's curtains start their tune again
    LockKeys();    // the press that ended the game does nothing in the menu
    int tc = 0;
    for (int n = 1; n <= MaxLevs && n < 10000; n++) {
        if (VELK_Score[n] >= 1 && VELK_Score[n] <= 3) tc += VELK_Score[n];
    }
    VELK_Score[0] = tc;
    SendScores(0);
    LB_PostScore(0, VELK_Score[0]);
    // The saved state keeps the volume the player chose, not the fade of the moment.
    VELK_Set[0] = (int)VolumeSet;
    VELK_Set[3] = LevIDT;
    Save();
    VELK_Set[0] = (int)(VolumeSet * VolumeFade);
    return 0;
}
