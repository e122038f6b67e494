// The picture redrawn as pencil hatching on paper: the darker a pixel, the more layers of strokes cross
// it (one diagonal, then the other, then level, then upright). _Distortion is the stroke width in
// pixels, strokes sit four widths apart, and they wobble a little every eighth of a second (_TimeX) so
// the drawing seems to be redrawn by hand as it moves. _ScreenResolution is the picture's size.
uniform float _TimeX;
uniform float _Distortion;
uniform vec4 _ScreenResolution;

float Stroke(float along, float across, float width, float spacing, float seed) {
    float wobble = sin(along * 0.07 + seed) * 0.6 * width;
    return step(mod(across + wobble, spacing), width);
}

void main() {
    vec3 src = texture(_MainTex, vUv).rgb;
    float lum = dot(src, vec3(0.299, 0.587, 0.114));
    vec2 px = vUv * _ScreenResolution.xy;
    float width = max(_Distortion, 0.5);
    float spacing = width * 4.0;
    float seed = floor(_TimeX * 8.0) * 1.7;

    float ink = 0.0;
    if (lum < 0.85) ink = max(ink, Stroke(px.x - px.y, px.x + px.y, width, spacing, seed));
    if (lum < 0.6) ink = max(ink, Stroke(px.x + px.y, px.x - px.y + spacing * 0.5, width, spacing, seed + 2.3));
    if (lum < 0.4) ink = max(ink, Stroke(px.x, px.y, width, spacing, seed + 4.1));
    if (lum < 0.2) ink = max(ink, Stroke(px.y, px.x + spacing * 0.5, width, spacing, seed + 5.9));

    // Paper keeps a wash of the picture's colour; ink is its darkest shade.
    vec3 paper = mix(vec3(1.0), src, 0.3);
    vec3 pencil = src * 0.2;
    fragColor = vec4(mix(paper, pencil, ink), 1.0);
}
