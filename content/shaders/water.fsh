// Water ripples: rings spread from the middle and bend what lies under them.
varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture;
uniform float time;
void main() {
    vec2 c = v_texCoord - vec2(0.5);
    float r = length(c);
    float wave = sin(r * 60.0 - time * 120.0) * 0.012 * (1.0 - smoothstep(0.0, 0.7, r));
    vec2 uv = v_texCoord + normalize(c + 0.0001) * wave;
    vec4 base = texture2D(u_texture, uv);
    gl_FragColor = vec4(base.rgb * (1.0 + wave * 12.0), base.a) * v_color;
}
