// The program settings sheet through command 32780 on a copy of the demo instrument, on the
// offscreen platform.
