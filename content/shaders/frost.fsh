// Frost: a noise texture shakes the picture into icy crystals and tints it a cold blue-white.
varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture;
uniform sampler2D tex_noise;
uniform vec2 pix_size;
void main() {
    vec2 n = texture2D(tex_noise, v_texCoord * 3.0).rg - 0.5;
    vec4 base = texture2D(u_texture, v_texCoord + n * pix_size * 2.0);
    float grey = dot(base.rgb, vec3(0.3, 0.59, 0.11));
    vec3 ice = mix(vec3(grey), vec3(0.75, 0.9, 1.0) * base.a, 0.55) + n.r * 0.25 * base.a;
    gl_FragColor = vec4(ice, base.a) * v_color;
}
