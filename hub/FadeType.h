#pragma once

// How a splash image makes its entry: SPLASH slides it in through its animation state
// machine's "SlideOut" bool, FADE fades a colour and a fill amount over a set time.
enum class FadeType : int { SPLASH = 0, FADE = 1 };
