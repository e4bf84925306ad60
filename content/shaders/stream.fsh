// Flowing light: a bright diagonal band sweeps across the picture, only where it is opaque.
varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture;
uniform float time;
uniform vec3 color;
uniform float factor;
uniform float width;
uniform float offset;
uniform float speed;
void main() {
    vec4 base = texture2D(u_texture, v_texCoord) * v_color;
    float band = fract(time * speed * 0.1 + offset) * 2.0 - 0.5;
    float d = abs(v_texCoord.x + v_texCoord.y * 0.5 - band * 1.5);
    float glow = smoothstep(width * 3.0, 0.0, d) * factor;
    gl_FragColor = vec4(base.rgb + color * glow * base.a, base.a);
}
