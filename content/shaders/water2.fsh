// A sea surface: two wave textures scroll across each other and shift the picture, saturated a little.
varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture;
uniform sampler2D u_wave1;
uniform sampler2D u_wave2;
uniform float time;
uniform float saturateValue;
void main() {
    vec2 w1 = texture2D(u_wave1, v_texCoord * 2.0 + vec2(time * 2.0, time)).rg - 0.5;
    vec2 w2 = texture2D(u_wave2, v_texCoord * 3.0 - vec2(time, time * 3.0)).rg - 0.5;
    vec2 shift = (w1 + w2) * 0.03;
    vec4 base = texture2D(u_texture, v_texCoord + shift);
    float grey = dot(base.rgb, vec3(0.3, 0.59, 0.11));
    vec3 sea = mix(vec3(grey), base.rgb, saturateValue) + (w1.r + w2.g) * 0.15 * base.a;
    gl_FragColor = vec4(sea, base.a) * v_color;
}
