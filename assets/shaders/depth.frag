// Shadow-map pass: depth only.
precision mediump float;
void main() {}
