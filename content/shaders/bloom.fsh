// Bloom: the bright parts spread a soft glow along pix_size, added on top of the picture.
varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture;
uniform vec2 pix_size;
uniform float factor;
void main() {
    vec4 base = texture2D(u_texture, v_texCoord);
    vec4 glow = vec4(0.0);
    for (int i = -6; i <= 6; ++i) {
        vec4 s = texture2D(u_texture, v_texCoord + pix_size * float(i) * 0.3);
        glow += max(s - 0.5, 0.0) * (1.0 - abs(float(i)) / 7.0);
    }
    gl_FragColor = (base + glow * factor / 7.0) * v_color;
}
