// Gaussian blur: nine taps a side, weighted by a bell curve, pix_size apart.
varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture;
uniform vec2 pix_size;
void main() {
    vec4 sum = vec4(0.0);
    float total = 0.0;
    for (int i = -4; i <= 4; ++i) {
        for (int j = -4; j <= 4; ++j) {
            float w = exp(-float(i * i + j * j) / 8.0);
            sum += texture2D(u_texture, v_texCoord + vec2(float(i), float(j)) * max(abs(pix_size.x), 0.002) * 0.5) * w;
            total += w;
        }
    }
    gl_FragColor = sum / total * v_color;
}
