// A glow around what a sprite draws: its clear pixels near an opaque edge take the glow colour.
// GlowColor is 0-255 a channel, GlowRange the reach in texels of TextureSize, GlowExpand a boost of its strength.
varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture;
uniform vec3 GlowColor;
uniform float GlowRange;
uniform vec2 TextureSize;
uniform float GlowExpand;

void main() {
    vec4 base = texture2D(u_texture, v_texCoord) * v_color;
    vec2 texel = GlowRange / max(TextureSize, vec2(1.0));
    float near = 0.0;
    for (int i = 0; i < 12; i++) {
        float angle = float(i) * 0.5235988;
        vec2 dir = vec2(cos(angle), sin(angle)) * texel;
        near = max(near, texture2D(u_texture, v_texCoord + dir).a);
        near = max(near, texture2D(u_texture, v_texCoord + dir * 0.5).a * 0.9);
    }
    float glow = clamp(near * (1.0 + GlowExpand), 0.0, 1.0) * (1.0 - base.a) * v_color.a;
    gl_FragColor = base + vec4(GlowColor / 255.0 * glow, glow);
}
